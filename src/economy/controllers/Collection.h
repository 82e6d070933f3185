#pragma once

#include "economy/Lists.h"
#include "economy/controllers/Buyable.h"
#include "economy/controllers/D_RedPointDataCtrl.h"

#include <string>

namespace tess {

/// What the catalogues of fish, lands and ornaments have in common: a passing view of the owned records of one of
/// them, its rows on sale and its page of the album.
template <class Owned, class Row>
struct Collection {
    SharedList<Owned>& owned;
    const SharedList<Row>& onSale;
    PictureType page;

    int count(int id) const {
        return countOf(owned, [id](const Owned& record) { return record.row().id == id; });
    }

    std::int64_t prosperity() const { return sumOf(owned, &Row::prosperity); }

    std::string createTime(int id) const {
        const auto first = firstOf(owned, [id](const Owned& record) { return record.row().id == id; });
        return first ? first->createTime : "0000/00/00";
    }

    /// The first of a kind is marked as new in the album.
    void add(const Shared<Owned>& record) const {
        if (count(record->row().id) == 0)
            D_RedPointDataCtrl::getInst().addPictureItemRedPoint(page, record->row().id);
        owned.push_back(record);
    }

    bool isNewInAlbum(int id) const {
        return D_RedPointDataCtrl::getInst().havePictureItemRedPoint(page, id) && count(id) > 0 &&
               firstOf(onSale, [id](const Row& row) { return row.id == id; });
    }

    bool anyNewInAlbum() const {
        return firstOf(onSale, [this](const Row& row) { return isNewInAlbum(row.id); }) != nullptr;
    }

    void markSeen(int id) const { D_RedPointDataCtrl::getInst().removePictureItemRedPoint(page, id); }

    /// Refreshes the rows up to an id, and says whether any of them is flagged as newly buyable.
    bool refreshFlags(int lastId) const {
        bool anyFlagged = false;
        for (const Shared<Row>& row : onSale) {
            if (row->id > lastId)
                continue;
            updateState(*row);
            anyFlagged |= row->showDianFlag;
        }
        return anyFlagged;
    }

    int kindsOwned() const {
        return countOf(onSale, [this](const Row& row) { return count(row.id) > 0; });
    }

    int kindsOwnedOr(bool (*available)(Row&)) const {
        return countOf(onSale, [&](Row& row) { return available(row) || count(row.id) > 0; });
    }
};

} // namespace tess
