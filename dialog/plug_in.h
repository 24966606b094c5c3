// The plug-in's principal class, which hands the print dialog the driver's panel.
#pragma once

#include "platform/print_dialog_host.h"

class com_marov_vrex_qan5517_426_pde final : public platform::PlugIn {
 public:
  bool initWithBundle(std::string_view folder) override;
  std::vector<std::unique_ptr<platform::Panel>> PDEPanelsForType(
      std::string_view type, std::shared_ptr<platform::PDEPluginCallback> hostInfo) override;

 private:
  std::string pdeBundle_;
};
