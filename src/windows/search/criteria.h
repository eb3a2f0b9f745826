#pragma once

#include "platform/base/clock.h"
#include "scanstore/scan_header.h"
#include "scanstore/scan_id.h"
#include "scanstore/scan_records.h"

#include <optional>

namespace tavrolin {

/// Which scans are searched.
enum class TSearchScope { AllScans, OneScan, Drive, DriveType };

/// How an entry's date or time must stand to a given one. Both limits include it.
enum class TCondition { Any, On, UpTo, OnOrAfter };

/// The attributes that an entry must have, and those that it must not.
struct TAttrChoice {
    Byte Set = 0;
    Byte Clear = 0;
};

/// What a search looks for, and where.
struct TSearchCriteriaRec {
    TSearchScope Scope = TSearchScope::AllScans;
    // Each of these three counts only in its own scope.
    std::optional<TScanId> Scan;
    int Drive = 0; ///< 1 = A
    Byte DriveType = 0;

    std::string Mask = "*.*";
    TCondition DateCond = TCondition::Any;
    DateTime Date;
    TCondition TimeCond = TCondition::Any;
    DateTime Time;
    TAttrChoice AttrChoice;
};

/// Judges by drive and drive type. A search of one scan is never offered another.
bool ScanInScope(const TSearchCriteriaRec& criteria, const TScanHeaderRec& header);

bool EntryMatches(const TSearchCriteriaRec& criteria, const TScanFileRec& entry);

} // namespace tavrolin
