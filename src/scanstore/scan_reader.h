#pragma once

#include "scanstore/scan_header.h"
#include "scanstore/scan_walker.h"

#include <memory>

namespace tavrolin {

/// An open scan file and a current directory in it. Owns its stream and never writes to it; a
/// failure stays in the stream's status.
///
/// Whoever reads files while somebody else moves the reader takes a cursor of their own:
/// `TScanCursor files = reader;`.
class TScanReader : public TScanCursor {
public:
    /// Reads the header and goes to the root. An empty file has the template for a header and no
    /// current directory; any other that is not a scan file is stCorrupt. The header's checksum is
    /// left to CheckHeader.
    explicit TScanReader(std::unique_ptr<TStream> stream);

    std::unique_ptr<TStream> Stream;
    TScanHeaderRec Header;
    /// The whole path of the current directory: "C:" or "C:\DOS\TEMP".
    std::string Path;

    /// Reads the header again and tests its checksum.
    void CheckHeader();

    bool GotoRoot();
    /// Returns to a directory. Path becomes `parentPath`, which ends in a backslash, and its name.
    bool GotoDir(TDirPos position, std::string parentPath = {});
    /// Enters the first sub-directory. False, with nothing changed, when there is none.
    bool FirstChild();
    /// Goes on to the next sibling. False, with nothing changed, when there is none.
    bool NextDir();

    /// A walk of the current directory and all below it. It does not move the reader, and must not
    /// outlive it.
    TScanWalker Walk() const { return {*this, ParentPath()}; }

private:
    std::string ParentPath() const { return Path.substr(0, Path.size() - Dir.Name.size()); }
};

} // namespace tavrolin
