#pragma once

#include <string>

namespace tavrolin {

// Each of these ends with a catalogue open or with cmQuit posted.

/// Opens the data directory's catalogue, or has the user set one up.
void OpenCatalogueAtStart();

/// Shows the Missing Catalogue Warning until one of its choices succeeds.
void SetupCatalogue();

/// Moves the program to the catalogue of another directory, a DataDirName, if the open windows
/// allow it. For the directory in use, nothing is reopened or saved.
void ChangeDataDirectory(const std::string& dir);

/// Asks for the directory to move to.
void ChangeDirectories();

} // namespace tavrolin
