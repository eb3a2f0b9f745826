#pragma once

#include "scanstore/scan_catalogue.h"

#include <memory>
#include <string>

namespace tavrolin {

// The catalogue of the data directory, and what the user is told and asked about it.

inline const std::string CatalogueFileName = "Quenmora.cat";

// Both are set, or neither; the second only while the shell sets a catalogue up or quits.
inline std::unique_ptr<TBufStream> CatalogueStream;
inline std::unique_ptr<TScanCatalogue> Catalogue;

std::string CataloguePath();

/// Closes the catalogue, then opens the data directory's (or with stCreate empties or makes it) and
/// loads it. The result is the DOS error of opening, which is not shown. A catalogue that is
/// damaged or too large for memory is reported, and stays open.
[[nodiscard]] int LoadCatalogue(TOpenMode mode = stOpen);
void CloseCatalogue();

/// LoadCatalogue, telling the user of any failure and offering to create a file that is missing.
bool OpenCatalogue();

/// Asks the open windows, and if need be the user, whether the catalogue may change.
bool CatalogueChangeAllowed();

/// Erases a scan's file and its record, if windows and user agree, and announces the change.
void EraseScan(int index);

/// True, after saying so, when there are no scans.
bool CatalogueIsEmpty();

void ShowCatalogueError();
void ShowScanAccessError();
/// Reports the stream of a scan file that could not be opened.
void ShowScanOpenError(const TStream& stream, std::string_view fileName);

} // namespace tavrolin
