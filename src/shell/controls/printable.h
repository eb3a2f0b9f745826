#pragma once

namespace tavrolin {

/// A second base for a window that can print. The Print command is enabled exactly while such a
/// window is in front and has something to offer.
class TPrintable {
public:
    bool OffersPrint() const { return Offered; }

protected:
    void OfferPrint(bool offer) { Offered = offer; }

private:
    bool Offered = false;
};

} // namespace tavrolin
