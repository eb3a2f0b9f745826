#include "shell/controls/recent_list.h"

#include "platform/base/halt.h"
#include "platform/base/text.h"
#include "platform/streams/collection.h"
#include "platform/streams/objects.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_view.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr Byte MaxText = 19;
constexpr Word AnchorCmd = cmQuit;
constexpr Word FirstCmd = cmReopenRecent;
constexpr int NoAnchorStop = 1015;

/// The menu that holds the anchor, cut off behind it.
TMenu& ClearAfterAnchor() {
    for (TMenuItem& menu : MenuBar->Menu) {
        const auto anchor = std::ranges::find(menu.Items, AnchorCmd, &TMenuItem::Command);
        if (anchor != menu.Items.end()) {
            menu.Items.erase(anchor + 1, menu.Items.end());
            return menu.Items;
        }
    }
    Halt(NoAnchorStop);
}

} // namespace

void TRecentList::Add(std::unique_ptr<TRecentItem> item) {
    std::erase_if(Items, [&](const auto& entry) { return item->Equals(*entry); });
    if (std::ssize(Items) == MaxItems) {
        Items.pop_back();
    }
    Items.insert(Items.begin(), std::move(item));
    UpdateMenu();
}

void TRecentList::OpenItem(Word command) {
    const int index = command - FirstCmd;
    if (index < 0 || index >= std::ssize(Items)) {
        return;
    }
    // Opening adds an equal item, which puts this one out of the list while it is still at work.
    const auto item = Items[index];
    if (!item->Open()) {
        std::erase(Items, item);
        UpdateMenu();
    }
}

void TRecentList::UpdateMenu() const {
    TMenu& menu = ClearAfterAnchor();
    if (!Items.empty()) {
        menu.push_back(NewLine());
    }
    for (int index = 0; index < std::ssize(Items); ++index) {
        menu.push_back(NewItem(FormatStr("~%d~. ", {index + 1}),
                               static_cast<Word>(FirstCmd + index), hcRecentEntry));
        menu.back().Suffix = Items[index]->GetText(MaxText);
    }
}

void TRecentList::Store(TStream& stream) const {
    stream.WriteWord(StreamType);
    stream.WriteWord(CollectionStreamType);
    stream.WriteWord(static_cast<Word>(Items.size()));
    stream.WriteWord(MaxItems); // the collection's limit
    stream.WriteWord(0);        // and growth
    for (const auto& item : Items) {
        item->Store(stream);
    }
    stream.WriteByte(MaxItems);
    stream.WriteByte(MaxText);
    stream.WriteWord(AnchorCmd);
    stream.WriteWord(FirstCmd);
}

void TRecentList::Load(TStream& stream, const TItemReader& readItem) {
    const auto require = [&](bool sound) {
        if (!sound) {
            stream.MarkCorrupt();
        }
    };
    require(ExpectType(stream, StreamType));
    require(ExpectType(stream, CollectionStreamType));
    const int count = stream.ReadWord();
    require(count <= MaxItems);
    require(stream.ReadWord() == MaxItems);
    require(stream.ReadWord() == 0);
    decltype(Items) items;
    while (stream.Ok() && std::ssize(items) < count) {
        items.push_back(readItem(stream));
        require(items.back() != nullptr);
    }
    require(stream.ReadByte() == MaxItems);
    require(stream.ReadByte() == MaxText);
    require(stream.ReadWord() == AnchorCmd);
    require(stream.ReadWord() == FirstCmd);
    if (stream.Ok()) {
        Items = std::move(items);
        UpdateMenu();
    }
}

} // namespace tavrolin
