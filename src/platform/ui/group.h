#pragma once

#include "platform/ui/view.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrolin {

/// The three rounds in which a group offers a key or a command to its subviews.
enum class TPhase { PreProcess, Focused, PostProcess };

/// A view as TGroup::Add returns it, so that its set-up fits on its line of the layout.
template <typename View>
class TAdded final : public View {
public:
    template <typename... Args>
    explicit TAdded(Args&&... args) : View(std::forward<Args>(args)...) {}

    TAdded& WithHelp(Word context) {
        this->HelpCtx = context;
        return *this;
    }

    TAdded& WithGrowMode(Byte mode) {
        this->GrowMode = mode;
        return *this;
    }

    TAdded& WithOptions(Word options) {
        this->Options |= options;
        return *this;
    }

    TAdded& WithoutOptions(Word options) {
        this->Options &= static_cast<Word>(~options);
        if (this->GetState(sfSelected) && !this->CanSelect()) {
            this->Owner->SelectNext();
        }
        return *this;
    }
};

/// A view made of subviews. They are kept from back to front, which is also the order of Tab and
/// of hot keys; broadcasts go from front to back. The first selectable subview starts with the
/// focus, and a window that is inserted takes it.
class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    /// Makes a subview from its constructor's arguments.
    template <typename View, typename... Args>
    TAdded<View>& Add(const TRect& bounds, Args&&... args) {
        return Insert(std::make_unique<TAdded<View>>(bounds, std::forward<Args>(args)...));
    }

    /// The same for a view that takes a list of texts.
    template <typename View, typename... Args>
    TAdded<View>& Add(const TRect& bounds, std::initializer_list<std::string> items,
                      Args&&... args) {
        return Add<View>(bounds, std::vector(items), std::forward<Args>(args)...);
    }

    /// Takes a view over and puts it in front.
    template <typename View>
    View& Insert(std::unique_ptr<View> view) {
        View& inserted = *view;
        Owned.push_back(std::move(view));
        Attach(inserted);
        return inserted;
    }

    /// Puts a view in front without owning it. It leaves by itself when it is destroyed.
    void Attach(TView& view);

    /// Takes a subview out, and hands it over if the group owned it.
    std::unique_ptr<TView> Remove(TView& view);

    const std::vector<TView*>& Subviews() const { return Views; }
    TView* Current() const { return Selected; }
    TPhase Phase() const { return CurrentPhase; }

    /// Moves the selection as Tab does, without asking the view that has it.
    void SelectNext();
    /// Moves the focus as Tab or Shift+Tab does, if the view that has it agrees.
    void FocusNext(bool forwards);

    /// Runs a view modally in this group and gives the command that ended it. Afterwards the focus
    /// and the command set are as they were. The view may be a subview already.
    Word ExecView(TView& view);

    void ChangeBounds(const TRect& bounds) override;
    void Draw(TCanvas& canvas) const override;
    void SetState(Word state, bool enable) override;
    Word GetHelpCtx() const override;
    void HandleEvent(TEvent& event) override;
    bool Valid(Word command) override;

protected:
    /// Hands events to a modal view until it ends with a command that it finds valid.
    static Word Execute(TView& view);
    void PutAt(TView& view, std::size_t index);

private:
    friend class TView;
    friend class TModalScope;

    bool Holds(const TView* view) const;
    void Detach(TView& view);
    void SetCurrent(TView* view);
    void KeepSelectionVisible();
    TView* NextSelectable(bool forwards) const;
    void Refit(TView& view, TPoint oldSize) const;
    template <typename Visit>
    void VisitWhile(bool frontFirst, Visit visit);

    std::vector<TView*> Views;
    std::vector<std::unique_ptr<TView>> Owned;
    TView* Selected = nullptr;
    TPhase CurrentPhase = TPhase::Focused;
    unsigned Removals = 0;
};

/// For as long as it lives, `view` is in `group`, has the focus and is the modal view.
class [[nodiscard]] TModalScope {
public:
    TModalScope(TGroup& group, TView& view);
    ~TModalScope();

    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    TGroup& Group;
    TView& View;
    TView* FormerSelected;
    TView* FormerTop;
    std::optional<std::size_t> FormerIndex;
};

} // namespace tavrolin
