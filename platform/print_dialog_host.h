// All that passes between a print dialog (the host) and the plug-in that it loads. A host
//   - opens the plug-in with dlopen, calls the function named by gc_plugInEntryPoint, and then
//     initWithBundle;
//   - asks PDEPanelsForType for the panels of a queue, giving its own PDEPluginCallback;
//   - has each panel restore its values before it is shown, and save them before the job is sent;
//   - passes every text of the print settings to the printing system as a job option.
// It makes every call on its main thread, destroys no panel during a call to that panel, and is
// built with the same C++ library as the plug-in. Texts are UTF-8. No exception leaves the plug-in.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/printer.h"

struct ppd_file_s;

namespace platform {

// The options of the job. They hold the whole record, passwords included: a host never logs them.
class PrintSettings {
 public:
  using Value = std::variant<std::string, double, bool>;

  virtual ~PrintSettings() = default;
  virtual std::optional<Value> GetValue(std::string_view key) const = 0;
  // False when the text could not be stored.
  virtual bool SetValue(std::string_view key, std::string_view text) = 0;
  virtual void RemoveValue(std::string_view key) = 0;
  virtual std::optional<std::uint32_t> GetCopies() const = 0;
};

struct Paper {
  double width = 0;  // In points, as is the height.
  double height = 0;
  std::optional<std::string> name;     // As the user sees it.
  std::optional<std::string> ppdName;  // Its choice of PageSize in the PPD.
  bool isCustom = false;
};

enum class PageOrientation_e { kPortrait = 1, kLandscape, kReversePortrait, kReverseLandscape };

struct PageFormat {
  Paper paper;
  PageOrientation_e orientation = PageOrientation_e::kPortrait;
};

// What the user sees of a panel: one button and three lines of text, laid out as the host likes.
class View {
 public:
  enum class Text_e { kSettingsButton, kMaker, kProduct, kVersion };

  virtual ~View() = default;
  virtual void SetText(Text_e where, std::string_view text) = 0;
  // The stacking level of the window that holds the view.
  virtual std::int64_t WindowLevel() const = 0;
  // Brings that window to the front and gives it the keyboard.
  virtual void MakeWindowKey() = 0;
};

inline constexpr std::int64_t gc_normalWindowLevel = 0;

enum class AppNotice_e { kNone, kDidBecomeActive, kDidUpdate };

// An invisible window of no size, at the level of modal panels. From BeginModal to EndModal the
// print dialog takes no input. The same window serves any number of times.
class ModalPanel {
 public:
  virtual ~ModalPanel() = default;
  virtual void BeginModal() = 0;
  // Runs the host's event loop until the application has become active, until it has handled
  // another event (kDidUpdate), or until one of `watched` is ready (kNone). Entries with a negative
  // descriptor are skipped, as by poll.
  virtual AppNotice_e HandleNextEvent(std::span<const pollfd> watched) = 0;
  virtual void EndModal() noexcept = 0;
};

enum class FilePanelMode_e {
  kOpen,  // One existing file, never a folder; links are resolved.
  kSave,  // Folders may be made; the extension is hidden until the user asks to see it.
};

struct Url {
  std::string scheme;
  std::string path;
};

// The application that shows the print dialog, and the desktop around it.
class Application {
 public:
  virtual ~Application() = default;
  // The view calls `buttonAction` when its button is pressed. Either may be null on failure.
  virtual std::unique_ptr<View> LoadView(std::function<void()> buttonAction) = 0;
  virtual std::unique_ptr<ModalPanel> LoadModalPanel() = 0;

  virtual bool IsActive() const = 0;
  virtual void Activate() = 0;
  // The process of whichever application the user is working in.
  virtual std::optional<pid_t> ActiveProcess() const = 0;

  // Lets the user choose a file with this extension and no other. Nothing when cancelled.
  virtual std::optional<Url> RunFilePanel(FilePanelMode_e mode, std::string_view extension) = 0;
};

// The host as a panel sees it. The panel asks afresh at every use, except for the PPD.
class PDEPluginCallback {
 public:
  virtual ~PDEPluginCallback() = default;
  // The queue's PPD, opened with libcups, or null. It outlives the panel, which marks its choices.
  virtual ppd_file_s* ppdFile() = 0;
  virtual PrintSettings& printSettings() = 0;
  virtual PageFormat pageFormat() = 0;
  virtual std::shared_ptr<const Printer> PMPrinter() = 0;
  virtual Application& application() = 0;
};

// Names of settings with their values, for the host's summary view.
class SummaryDictionary {
 public:
  virtual ~SummaryDictionary() = default;
  // The number of different keys.
  virtual std::size_t count() const = 0;
  virtual std::optional<std::string_view> objectForKey(std::string_view key) const = 0;
  // The keys in the order in which to show them. A key may come twice.
  virtual std::span<const std::string> keyEnumerator() const = 0;
};

// A page of the print dialog.
class Panel {
 public:
  virtual ~Panel() = default;
  virtual std::string_view panelName() const = 0;
  virtual std::string_view panelKind() const = 0;
  // The panel owns its view. Null when it cannot be loaded.
  virtual View* panelView() = 0;
  virtual void willShow() = 0;
  virtual bool shouldHide() const = 0;
  virtual bool shouldShowHelp() const = 0;

  // The PPD options that the panel looks after, and that the host need not offer itself.
  virtual std::vector<std::string> supportedPPDOptionKeys() const = 0;
  virtual void PPDOptionKeyValueDidChange(std::string_view keyword, std::string_view choice) = 0;

  // A job must not be sent after a failed save: it would print with the default settings.
  virtual bool saveValuesAndReturnError() = 0;
  virtual bool restoreValuesAndReturnError() = 0;
  // Null on failure.
  virtual std::unique_ptr<SummaryDictionary> summaryInfo() = 0;
};

// The panel type under which a host asks for the pages of a printer driver.
inline constexpr std::string_view gc_printerPanelType = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

class PlugIn {
 public:
  virtual ~PlugIn() = default;
  // `folder` is the one from which the plug-in was loaded.
  virtual bool initWithBundle(std::string_view folder) = 0;
  // None for another type or another maker's printer. The panels may outlive this object.
  virtual std::vector<std::unique_ptr<Panel>> PDEPanelsForType(
      std::string_view type, std::shared_ptr<PDEPluginCallback> hostInfo) = 0;
};

// The one function that the plug-in exports. The host owns the result, which is null on failure.
using PlugInEntryPoint = PlugIn*();
inline constexpr char gc_plugInEntryPoint[] = "CreatePrintDialogPlugIn";

}  // namespace platform
