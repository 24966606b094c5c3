#include "dialog/plug_in.h"

#include "dialog/drop_exceptions.h"
#include "dialog/settings_panel.h"

bool com_marov_vrex_qan5517_426_pde::initWithBundle(std::string_view folder) {
  DropExceptions([&] { pdeBundle_ = folder; });
  return true;
}

std::vector<std::unique_ptr<platform::Panel>> com_marov_vrex_qan5517_426_pde::PDEPanelsForType(
    std::string_view type, std::shared_ptr<platform::PDEPluginCallback> hostInfo) {
  return DropExceptions([&] {
    std::vector<std::unique_ptr<platform::Panel>> panels;
    if (type != platform::gc_printerPanelType) return panels;
    if (auto panel = SettingsPanel::panelWithCallback(std::move(hostInfo), pdeBundle_))
      panels.push_back(std::move(panel));
    return panels;
  });
}
