#pragma once

namespace tavrolin {

// Each of these ends with a catalogue open or with cmQuit posted.

/// Opens the data directory's catalogue, or has the user set one up.
void OpenCatalogueAtStart();

/// Shows the Missing Catalogue Warning until one of its choices succeeds.
void SetupCatalogue();

} // namespace tavrolin
