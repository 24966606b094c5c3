#include "bridge/questions.h"

#include <algorithm>
#include <cstdint>

#include "platform/keychain.h"
#include "platform/print_dialog_host.h"
#include "utility/mv_buffer.h"
#include "utility/mv_encoding.h"
#include "utility/mv_text.h"

namespace {

using platform::MakeValues;
using platform::Values;

Values EmptyText() { return MakeValues("(s)", ""); }
Values No() { return MakeValues("(b)", gboolean{false}); }
Values NormalWindowLevel() { return MakeValues("(x)", platform::gc_normalWindowLevel); }
Values NoPassword() {
  return MakeValues("(si)", "", static_cast<std::int32_t>(platform::KeychainStatus_e::kAuthFailed));
}

Values Unchanged(Values reply) { return reply; }

std::size_t Utf16Length(std::string_view text) {
  constexpr wchar_t lastSingleUnit = 0xFFFF;
  const auto wide = MvUtf8Converter::DecodeFromUtf8(text);
  return wide.size() + std::ranges::count_if(wide, [](wchar_t c) { return c > lastSingleUnit; });
}

// The length follows the text, not its digits: each two other characters leave a zero at the end.
Values AsBytes(Values reply) {
  const char* text = nullptr;
  g_variant_get(reply.get(), "(&s)", &text);
  MvByteBuffer<> bytes(Utf16Length(text) / 2);
  MvHexDecode(text, bytes);
  return MakeValues("(@ay)",
                    g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes, bytes.GetByteCount(), 1));
}

Values AsPasswordDictionary(Values reply) {
  const char* password = nullptr;
  std::int32_t status = 0;
  g_variant_get(reply.get(), "(&si)", &password, &status);
  return MakeValues("(@a{sv})",
                    g_variant_new_parsed("{'PASSWORD': <%s>, 'STATUS': <%i>}", password, status));
}

constexpr Question sc_questions[] = {
    {"getPrinterId", "getPrinterIdWithReply", EmptyText, Unchanged},
    {"getUserName", "getUserNameWithReply", EmptyText, Unchanged},
    {"getCoreData", "getCoreDataWithReply", EmptyText, AsBytes},
    {"getPlatformData", "getPlatformDataWithReply", EmptyText, AsBytes},
    {"getPdeWindowLevel", "getPdeWindowLevelWithReply", NormalWindowLevel, Unchanged},
    {"isAppActive", "isAppActiveWithReply", No, Unchanged, std::chrono::milliseconds(500)},
    {"setKeyChainPassword", "setKeyChainPasswordWithReply", No, Unchanged},
    {"getKeyChainPassword", "getKeyChainPasswordWithReply", NoPassword, AsPasswordDictionary},
};

}  // namespace

const Question* FindQuestion(std::string_view request) {
  const auto* found = std::ranges::find(sc_questions, request, &Question::request);
  return found == std::end(sc_questions) ? nullptr : found;
}
