#pragma once

namespace tavrolin {

// Each of these ends with a catalogue open or with cmQuit posted.

/// Opens the data directory's catalogue, or has the user set one up.
void OpenCatalogueAtStart();

/// Shows the Missing Catalogue Warning until one of its choices succeeds.
void SetupCatalogue();

/// Asks for another data directory and, if the open windows allow it, moves to its catalogue and
/// saves the configuration.
void ChangeDirectories();

/// Goes back to the saved options. Another data directory is moved to as by ChangeDirectories.
void ReloadOptions();

} // namespace tavrolin
