/*
 * Gives each thread a private clipboard store and lets one TClipboard handle hold it at a time. A
 * handle claims the store on its first Open, and releases it when its nested count drops back to
 * zero. Each data method opens through a ClipboardOpen, so it joins an open its own handle already
 * holds, or throws EClipboardException while another handle has the store. Entries are kept one
 * for each format.
 */
#include "platform/clipboard/Clipboard.h"

#include <algorithm>

namespace paginox {

ClipboardStore& ClipboardStore::Process()
{
    // A run and its Word share a thread; runs side by side each stand for a process.
    thread_local ClipboardStore store;
    return store;
}

TClipboard::~TClipboard()
{
    // A handle destroyed while still open releases the store, so later handles can open it; the
    // entries stay.
    if (FOpenCount > 0 && FStore.FOwner == this)
        FStore.FOwner = nullptr;
}

void TClipboard::Open()
{
    if (FOpenCount == 0) {
        if (FStore.FOwner != nullptr && FStore.FOwner != this)
            throw EClipboardException("Cannot open clipboard");
        FStore.FOwner = this;
    }
    ++FOpenCount;
}

void TClipboard::Close()
{
    // An unmatched Close is ignored instead of driving the count below zero.
    if (FOpenCount == 0)
        return;
    if (--FOpenCount == 0)
        FStore.FOwner = nullptr;
}

void TClipboard::Clear()
{
    ClipboardOpen open(*this);
    FStore.FEntries.clear();
}

std::vector<ClipboardFormat> TClipboard::Formats()
{
    ClipboardOpen open(*this);
    std::vector<ClipboardFormat> formats;
    for (const auto& entry : FStore.FEntries)
        formats.push_back(entry.format);
    return formats;
}

ClipboardDataPtr TClipboard::GetData(ClipboardFormat format)
{
    ClipboardOpen open(*this);
    auto it = std::find_if(FStore.FEntries.begin(), FStore.FEntries.end(),
                           [format](const auto& entry) { return entry.format == format; });
    // nullptr when that format was never set.
    return it == FStore.FEntries.end() ? nullptr : it->data;
}

void TClipboard::SetData(ClipboardFormat format, ClipboardDataPtr data)
{
    ClipboardOpen open(*this);
    auto it = std::find_if(FStore.FEntries.begin(), FStore.FEntries.end(),
                           [format](const auto& entry) { return entry.format == format; });
    // Setting a format again replaces its data in place, so the format keeps its first position.
    if (it != FStore.FEntries.end())
        it->data = std::move(data);
    else
        FStore.FEntries.push_back({format, std::move(data)});
}

} // namespace paginox
