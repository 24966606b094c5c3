#include <new>

#include "dialog/plug_in.h"

extern "C" [[gnu::visibility("default")]] platform::PlugIn* CreatePrintDialogPlugIn() {
  return new (std::nothrow) com_marov_vrex_qan5517_426_pde;
}
