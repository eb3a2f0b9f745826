#pragma once

namespace tavrolin {

class TScanViewWindow;

/// A viewer's Print command: asks what to print and where, and prints it as the viewer shows it.
void PrintScan(TScanViewWindow& window);

} // namespace tavrolin
