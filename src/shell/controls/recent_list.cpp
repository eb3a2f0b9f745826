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

constexpr Word AnchorCmd = cmQuit;
constexpr Word FirstCmd = cmReopenRecent;
constexpr int NoAnchorStop = 1015;
constexpr int NarrowestScreen = 80;

/// True when an entry with a text this long leaves the menu within every screen.
bool FitsMenu(int textLength) {
    TMenuItem entry = NewItem("~1~. ", FirstCmd, hcRecentEntry);
    entry.Suffix.assign(textLength, ' ');
    return TMenuBox::SizeFor({entry}).X <= NarrowestScreen;
}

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
    if (std::ssize(Items) == Most) {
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
        menu.back().Suffix = Items[index]->GetText(TextLength);
    }
}

void TRecentList::Store(TStream& stream) const {
    stream.WriteWord(StreamType);
    stream.WriteWord(CollectionStreamType);
    stream.WriteWord(static_cast<Word>(Items.size()));
    stream.WriteWord(static_cast<Word>(Most)); // the collection's limit
    stream.WriteWord(0);                       // and growth
    for (const auto& item : Items) {
        item->Store(stream);
    }
    stream.WriteByte(static_cast<Byte>(Most));
    stream.WriteByte(static_cast<Byte>(TextLength));
    stream.WriteWord(AnchorCmd);
    stream.WriteWord(FirstCmd);
}

void TRecentList::Load(TStream& stream, const TItemReader& readItem) {
    if (!ExpectType(stream, StreamType)) {
        return;
    }
    decltype(Items) items;
    if (ExpectType(stream, CollectionStreamType)) {
        const int count = stream.ReadWord();
        stream.ReadWord(); // The collection's limit and growth mean nothing to the list.
        stream.ReadWord();
        for (int index = 0; index < count && stream.Ok(); ++index) {
            if (auto item = readItem(stream); stream.Status == stCorrupt) {
                stream.Reset();
            } else if (item != nullptr) {
                items.push_back(std::move(item));
            }
        }
    }
    const int most = stream.ReadByte();
    const int textLength = stream.ReadByte();
    // The anchor and the first command are the program's own: entries anywhere else, or on other
    // commands, would not be dispatched.
    stream.ReadWord();
    stream.ReadWord();
    if (stream.Ok()) {
        Most = most >= 1 && most <= MaxItems ? most : MaxItems;
        TextLength = FitsMenu(textLength) ? textLength : DefaultTextLength;
        if (std::ssize(items) > Most) {
            items.resize(Most);
        }
        Items = std::move(items);
        UpdateMenu();
    }
}

} // namespace tavrolin
