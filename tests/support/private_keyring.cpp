#include "tests/support/private_keyring.h"

#include <csignal>
#include <stdexcept>

namespace {

// Starts nothing on demand, so that no test can end up with the user's own keyring.
constexpr std::string_view sc_busPolicy = R"(<busconfig>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
  </policy>
</busconfig>)";

// GLib keeps its first session bus for the life of the process, so all keyrings share one.
const std::string& BusAddress() {
  static const TemporaryFolder s_folder;
  static const auto s_address = "unix:path=" + s_folder.Path("bus");
  static const BackgroundProgram s_bus({"dbus-daemon",
                                        {"--nofork", "--address", s_address, "--config-file",
                                         s_folder.Write("conf", sc_busPolicy)}});
  // The socket's file is there before the bus listens, and a keyring tries it only once.
  static const bool s_answers = WaitUntil([] {
    const platform::Command ping{
        "dbus-send",
        {"--bus=" + s_address, "--print-reply", "--dest=org.freedesktop.DBus", "/",
         "org.freedesktop.DBus.GetId"}};
    return RunProgram(ping).status == 0;
  });
  if (!s_answers) throw std::runtime_error("The bus did not start");
  return s_address;
}

platform::FileDescriptor KeyringPassword() {
  auto pipe = platform::OpenPipe().value();
  platform::WriteAll(pipe.writeEnd.Get(), "test");
  return std::move(pipe.readEnd);
}

ProgramResult CallKeyring(const std::string& method, const std::string& argument) {
  return RunProgram(
      {"dbus-send",
       {"--bus=" + BusAddress(), "--print-reply", "--dest=org.freedesktop.secrets",
        "/org/freedesktop/secrets", "org.freedesktop.Secret.Service." + method, argument}});
}

bool HasDefaultKeyring() {
  return CallKeyring("ReadAlias", "string:default").output.find("login") != std::string::npos;
}

}  // namespace

PrivateKeyring::PrivateKeyring()
    : busVariable_("DBUS_SESSION_BUS_ADDRESS", BusAddress()),
      daemon_(DaemonCommand(KeyringPassword())) {
  if (!WaitUntil(HasDefaultKeyring)) throw std::runtime_error("The keyring did not start");
}

PrivateKeyring::~PrivateKeyring() {
  // The next keyring needs this one's name on the bus.
  daemon_->Signal(SIGKILL);
  WaitUntil([] { return !HasDefaultKeyring(); });
}

std::vector<std::string> PrivateKeyring::Environment() const {
  return {"DBUS_SESSION_BUS_ADDRESS=" + BusAddress(), "HOME=" + home_.Path(),
          "XDG_RUNTIME_DIR=" + home_.Path(), "LC_ALL=C.UTF-8"};
}

void PrivateKeyring::Store(const std::string& service, const std::string& account,
                           std::string_view password) const {
  RunProgram({"secret-tool",
              {"store", "--label=test", "service", service, "account", account},
              Environment()},
             password);
}

std::string PrivateKeyring::Lookup(const std::string& service, const std::string& account) const {
  return RunProgram(
             {"secret-tool", {"lookup", "service", service, "account", account}, Environment()})
      .output;
}

void PrivateKeyring::Lock() const {
  CallKeyring("Lock", "array:objpath:/org/freedesktop/secrets/collection/login");
}

void PrivateKeyring::Freeze() { daemon_->Signal(SIGSTOP); }

platform::Command PrivateKeyring::DaemonCommand(const platform::FileDescriptor& password) const {
  return {"gnome-keyring-daemon",
          {"--foreground", "--unlock", "--components=secrets"},
          Environment(),
          password.Get()};
}
