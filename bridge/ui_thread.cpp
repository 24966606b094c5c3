#include "bridge/ui_thread.h"

#include "bridge/protocols.h"
#include "bridge/questions.h"
#include "platform/listening_socket.h"
#include "platform/system_log.h"
#include "utility/mv_identity.h"

using platform::IncomingCall;
using platform::PeerConnection;
using platform::Values;

namespace {

constexpr char sc_settingsProgram[] = "Tolvanix_8843_ui.app";

}  // namespace

UiThread::UiThread(std::unique_ptr<PeerConnection> xpcConnection, std::function<void()> onDeparture)
    : xpcConnection_(std::move(xpcConnection)), onDeparture_(std::move(onDeparture)) {}

void UiThread::StartUi() {
  if (serviceConnection_) return;
  const auto name = MvMakeConnectionName();
  if (OpenService(name) && LaunchProgram(name))
    setUiPid(program_->Id());
  else
    serviceConnection_.reset();
}

void UiThread::raiseUI(GVariant* arguments) const {
  if (clientDelegate_.empty()) return;
  clientConnection_->Notify({GetBridgeProtocols().client, "raiseUI", clientDelegate_.c_str()},
                            arguments);
}

bool UiThread::IsDeserted() const {
  return xpcConnection_->IsClosed() && !program_ &&
         (!clientConnection_ || clientConnection_->IsClosed());
}

bool UiThread::OpenService(const std::string& name) {
  serviceConnection_ = platform::PeerListener::Open(
      platform::ListenAtAbstractName(name),
      {.onAdmitted = [this](auto connection) { shouldMakeNewConnection(std::move(connection)); },
       .onIncoming = [](auto& who) { platform::SystemLog("XPC: Incoming connection: " + who); }});
  if (!serviceConnection_) return false;
  platform::SystemLog("Created a service connection: " + name);
  return true;
}

bool UiThread::LaunchProgram(const std::string& serviceName) {
  program_ = platform::Process::Start({.path = platform::ProgramFolder() + '/' + sc_settingsProgram,
                                       .environment = {gc_connectionVariable + ('=' + serviceName)},
                                       .input = platform::gc_inheritedStream,
                                       .output = platform::gc_inheritedStream,
                                       .error = platform::gc_inheritedStream});
  if (!program_) return false;
  programEnd_ = platform::PendingEvent::WhenReadable(program_->ExitDescriptor(), [this] {
    programEnd_ = {};
    program_.reset();
    onDeparture_();
  });
  return true;
}

void UiThread::setUiPid(pid_t program) const {
  xpcConnection_->Notify({GetBridgeProtocols().xpcServer, "setUiPid"},
                         platform::MakeValues("(i)", program).get());
}

// Only the first to connect is ever served: whoever comes later could ask for passwords too.
void UiThread::shouldMakeNewConnection(std::unique_ptr<PeerConnection> connection) {
  if (clientConnection_) return;
  clientConnection_ = std::move(connection);
  const auto onRequest = [this](IncomingCall request) {
    requests_.push_back(std::move(request));
    if (requests_.size() == 1) ServeRequests();
  };
  clientConnection_->Resume(GetBridgeProtocols().server, onRequest, onDeparture_);
}

void UiThread::ServeRequests() {
  for (; !requests_.empty(); requests_.pop_front()) {
    auto& request = requests_.front();
    if (const auto* question = FindQuestion(request.Method()))
      return Ask(*question, request.Arguments());
    Tell(request);
    std::move(request).Answer();
  }
}

void UiThread::Ask(const Question& question, GVariant* arguments) {
  const auto onReply = [this, &question](Values reply) {
    const auto answer = question.toAnswer(reply ? std::move(reply) : question.defaultReply());
    std::move(requests_.front()).Answer(answer.get());
    requests_.pop_front();
    ServeRequests();
  };
  xpcConnection_->Call({GetBridgeProtocols().xpcServer, question.peerMethod}, arguments,
                       g_variant_get_type(question.defaultReply().get()), question.limit, onReply);
}

// The delegate is the relay's own affair. Other news goes to the peer's method of the same name.
void UiThread::Tell(const IncomingCall& request) {
  const std::string method(request.Method());
  if (method == "setDelegate")
    setDelegate(request.Arguments());
  else
    xpcConnection_->Notify({GetBridgeProtocols().xpcServer, method.c_str()}, request.Arguments());
}

void UiThread::setDelegate(GVariant* arguments) {
  const char* object = nullptr;
  g_variant_get(arguments, "(&o)", &object);
  clientDelegate_ = object;
}
