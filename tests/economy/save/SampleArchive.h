#pragma once

#include "economy/save/Archive.h"
#include "economy/save/ArchiveCodec.h"
#include "platform/Files.h"
#include "support/SourceFolders.h"

namespace tess {

/// A save written by another implementation of the format. Its values are counters, listed in "AAAA.json".
inline std::string sampleBytes() {
    return Files().read(testsPath("fixtures/AAAA")).value();
}

/// The sample, with the three skills that a game needs.
inline Shared<Archive> playableSample() {
    Shared<Archive> archive = decodeArchive(sampleBytes());
    for (const int id : {1, 2, 3}) {
        const auto skill = archive->curUSerSkillInfoLst.emplace_back(std::make_shared<UserSkillInfo>());
        skill->curSkillInfo = std::make_shared<SkillInfo>(SkillInfo{.id = id});
    }
    return archive;
}

} // namespace tess
