#pragma once

#include <string>

namespace tavrolin {

/// Lets the user choose where printouts go, and keeps the choice in PrinterSet. False, with nothing
/// changed, when the dialog is cancelled. Without a title it is "Select Output Destination".
bool SelectOutputDestination(const std::string& title = "");

} // namespace tavrolin
