#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/commands.h"
#include "platform/ui/event.h"
#include "platform/ui/palette.h"

namespace tavrolin {

class TGroup;

// States.
inline constexpr Word sfVisible = 0x0001;
inline constexpr Word sfShadow = 0x0002;
inline constexpr Word sfActive = 0x0004;   ///< is, or is inside, the selected window
inline constexpr Word sfSelected = 0x0008; ///< is its owner's current view
inline constexpr Word sfFocused = 0x0010;  ///< is selected, and so are all its owners
inline constexpr Word sfDragging = 0x0020;
inline constexpr Word sfDisabled = 0x0040;
inline constexpr Word sfModal = 0x0080;

// Options.
inline constexpr Word ofSelectable = 0x0001;
inline constexpr Word ofTopSelect = 0x0002;   ///< comes to the front when selected
inline constexpr Word ofFirstClick = 0x0004;  ///< the click that selects it also counts
inline constexpr Word ofFramed = 0x0008;      ///< its window draws a line around it
inline constexpr Word ofPreProcess = 0x0010;  ///< sees keys and commands before the focused view
inline constexpr Word ofPostProcess = 0x0020; ///< sees those that the focused view left
inline constexpr Word ofTileable = 0x0040;
inline constexpr Word ofCentered = 0x0080; ///< stays in the middle of its owner until moved
inline constexpr Word ofValidate = 0x0100; ///< keeps the focus while it is not valid

// Grow modes: which edges follow when the owner's size changes.
inline constexpr Byte gfGrowLoX = 0x01;
inline constexpr Byte gfGrowLoY = 0x02;
inline constexpr Byte gfGrowHiX = 0x04;
inline constexpr Byte gfGrowHiY = 0x08;
inline constexpr Byte gfGrowAll = 0x0F;
inline constexpr Byte gfGrowRel = 0x10; ///< in proportion, not by the same distance

struct TSizeLimits {
    TPoint Min;
    TPoint Max;
};

/// A rectangle of the screen that draws itself and takes events.
///
/// Views never draw of their own accord. The event loop paints a whole frame after every event, and
/// after any DrawView, so all that changes between two frames appears at once.
class TView {
public:
    explicit TView(const TRect& bounds) : Origin(bounds.Origin()), Size(bounds.Size()) {}
    virtual ~TView();

    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    TGroup* Owner = nullptr;
    TPoint Origin; ///< in the owner
    TPoint Size;
    Word Options = 0;
    Word EventMask = evMouseDown | evKeyDown | evCommand;
    Word HelpCtx = hcNoContext;
    Byte GrowMode = 0;

    // Place and size

    TRect GetBounds() const { return TRect::At(Origin, Size); }
    TRect GetExtent() const { return TRect::At({}, Size); }
    TPoint MakeLocal(TPoint onScreen) const;
    bool MouseInView(TPoint onScreen) const { return GetExtent().Contains(MakeLocal(onScreen)); }
    /// How far a local point lies outside the view, at most `limit` cells; the first cell outside
    /// counts 1, and before the top or left edge it is negative.
    TPoint Overshoot(TPoint point, int limit) const;
    /// True when `view` is this view or holds it, at any depth.
    bool IsWithin(const TView& view) const;

    /// Takes new bounds as they are; overridden to lay out what depends on them.
    virtual void ChangeBounds(const TRect& bounds);
    virtual TSizeLimits SizeLimits() const;
    /// Takes new bounds within the size limits. A view that is placed is no longer centred.
    void Locate(const TRect& bounds);
    void MoveTo(TPoint origin) { Locate(TRect::At(origin, Size)); }

    // Drawing

    /// Draws the whole view and changes nothing. The default is blank, in colour 1.
    virtual void Draw(TCanvas& canvas) const;
    /// Asks for a new frame. It costs nothing; only idle steps and long commands need it.
    static void DrawView() { ScreenStale = true; }
    virtual TPalette GetPalette() const { return {}; }
    TAttr GetColor(Byte entry) const;
    TColorPair GetColors(Byte normal, Byte marked) const;

    // State and focus

    /// True when all of these states are set.
    bool GetState(Word states) const { return (State & states) == states; }
    /// Sets or clears one state; overridden to follow the change.
    virtual void SetState(Word state, bool enable);
    void Show(bool visible = true) { SetState(sfVisible, visible); }
    void Hide() { Show(false); }
    /// A view that is not enabled takes no keys, commands or clicks, and is passed over by Tab.
    virtual bool Enabled() const { return !GetState(sfDisabled); }
    bool CanSelect() const;
    /// Makes the view its owner's current one.
    void Select();
    /// Selects the view and its owners. False when a view that must be valid keeps the focus.
    bool Focus();
    /// Brings the view to the front of its owner.
    void MakeFirst();
    virtual Word GetHelpCtx() const;

    // Events

    /// The default selects the view when it is clicked.
    virtual void HandleEvent(TEvent& event);
    /// Marks an event as handled, by this view.
    void ClearEvent(TEvent& event);
    /// Whether the view agrees to `command` (to end, close, quit, or give up the focus). When it
    /// does not, it has told the user why.
    virtual bool Valid(Word command);
    /// Ends the modal run of this view, or of the nearest owner that has one.
    void EndModal(Word command);

    /// For long commands: the next event for this view without waiting, usually evNothing. The
    /// screen and the idle work are kept going meanwhile. Cheap enough to call for every file.
    TEvent PollEvent();

    /// Follows a held button: waits for the next move or auto-repeat, or for the release, which
    /// gives false. No background work runs meanwhile.
    static bool MouseEvent(TEvent& event);

    /// Takes the view off the screen now. Its owner's hold on it ends, and it is destroyed, only
    /// when the event that led here has unwound.
    void Free();

protected:
    /// True when the key is Alt with the hot key of `text`; or the bare letter, when this view has
    /// the focus or the view that has it did not want the key.
    bool IsHotKey(const TEvent& event, std::string_view text) const;

private:
    friend class TGroup;

    /// What the owner's last change of size made of the bounds that the view had been given.
    struct TFit {
        TRect Given;
        TPoint OwnerSize;
        TRect Result;
    };

    std::optional<TFit> Fit;
    Word State = sfVisible;
    Word EndState = cmNone;
};

/// Hands an event to `receiver` at once. The result is the view that cleared it, or null.
TView* Message(TView& receiver, Word what, Word command, const TEventInfo& info = {});

/// Queues an event for `receiver` itself. It waits while a modal view shuts the receiver out, and
/// is dropped when the receiver is destroyed first.
void PostEvent(TView& receiver, Word what, Word command, const TEventInfo& info = {});

/// Queues an event for whatever has the focus.
void PutEvent(const TEvent& event);

} // namespace tavrolin
