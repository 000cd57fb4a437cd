#pragma once
// Project files for window tests of rooms and summaries: the worked example's general data
// and rooms from the shared test support, written and read back at the window's paths.

#include "TestSupport.h"
#include "WindowFixture.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <string>
#include <vector>

namespace aurelix::ui::test {

using support::FilledExampleRoom;

inline TRoomData StoredRoom(const QString &file, int n) {
    return DecodeRoom(projectfile::ReadRecord(P(file), n));
}

inline std::vector<std::string> StoredNames(const QString &file) {
    return support::RoomNames(P(file));
}

inline std::vector<std::string> Names(std::initializer_list<const char *> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

inline bool IsRed(const QWidget *w) {
    return EditColorOf(w) == EditColor::Red;
}

} // namespace aurelix::ui::test
