// The printer, the user and the connection, as they are named to the settings program.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/printer.h"

// Keeps the print dialog's printer, which may be null, alive.
class MvPrinter {
 public:
  explicit MvPrinter(std::shared_ptr<const platform::Printer> printer)
      : printer_(std::move(printer)) {}

  bool IsValid() const { return printer_ != nullptr; }
  std::string GetId() const { return printer_ ? printer_->Id() : std::string(); }
  void Close() { printer_.reset(); }

 private:
  std::shared_ptr<const platform::Printer> printer_;
};

// The console's user, else the process's, else the login name, else the empty text.
std::string MvGetUserName();

// The variable in which a settings program finds the name of its connection.
inline constexpr char gc_connectionVariable[] = "MAROVPDECONNECTION";

// Made of this process's id and the processor time that it has used, so that no two runs share one.
std::string MvMakeConnectionName();
