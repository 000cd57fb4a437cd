#include "project/ProjectSession.h"

#include "data/ProjectFile.h"
#include "project/ProjectFiles.h"
#include "project/RoomCheck.h"
#include "project/RoomRecords.h"

#include <algorithm>
#include <system_error>

namespace aurelix {

namespace fs = std::filesystem;

namespace {

// Two spellings of one path: the same file or folder once made absolute and normal.
bool SamePath(const fs::path &a, const fs::path &b) {
    std::error_code ec1, ec2;
    const fs::path ca = fs::weakly_canonical(a, ec1);
    const fs::path cb = fs::weakly_canonical(b, ec2);
    if (ec1 || ec2)
        return a.lexically_normal() == b.lexically_normal();
    return ca == cb;
}

} // namespace

ProjectSession::ProjectSession(ProjectView &view, ProjectPrompts &prompts,
                               std::function<std::string()> today)
    : view_(view), prompts_(prompts), today_(std::move(today)) {
    if (!today_)
        today_ = [] { return std::string(); };
}

void ProjectSession::setLastSearchNr(std::string_view number) {
    state_.LastSearchNr = CutSearchNumber(number);
}

void ProjectSession::setInputErrors(bool room, bool general) {
    state_.RoomInputError = room;
    state_.GeneralInputError = general;
}

fs::path ProjectSession::projectFile() const {
    if (state_.ProjectPath.empty())
        return {};
    return ProjectFileOf(state_.ProjectPath);
}

void ProjectSession::reportIo(const std::exception &e) {
    prompts_.error(e.what());
}

void ProjectSession::NollStaellIndata() {
    view_.resetRoomFields();
    // The reset runs the fields' change handlers as an edit does.
    state_.DataChanged = true;
}

void ProjectSession::closeProject(const std::string &label) {
    state_.FileValid = false;
    view_.enableProjectControls(false);
    state_.ProjectPath.clear();
    view_.showProjectPath(label);
}

void ProjectSession::refuse(const std::string &message) {
    if (!message.empty()) {
        prompts_.beep();
        prompts_.information(message);
    }
    state_.FileValid = false;
    view_.enableProjectControls(false);
    NollStaellIndata();
    view_.resetFanFields();
    state_.ProjectPath.clear();
    view_.showProjectPath("");
}

// ---- project handling ----

void ProjectSession::OpenChosen(const std::optional<fs::path> &chosen) {
    if (chosen)
        FilValKontroll(*chosen);
    NummerChange();
    view_.runTabChange();
    state_.DataChanged = false;
    state_.DataSaved = false;
}

bool ProjectSession::FilValKontroll(const fs::path &name) {
    state_.FileValid = true;
    state_.NewProject = false;
    state_.DataSaved = false;
    NollStaellIndata();
    state_.ProjectPath = ProjectPathOf(name);
    const fs::path file = projectFile();

    std::error_code ec;
    if (fs::exists(file, ec)) {
        // An empty or damaged file is refused before anything reads or writes it.
        if (auto problem = projectfile::CheckShape(file)) {
            refuse(*problem);
            return false;
        }
        view_.resetFanFields();
        size_t records = 0;
        try {
            records = projectfile::RecordCount(file);
        } catch (const std::exception &e) {
            reportIo(e);
            refuse("");
            return false;
        }
        state_.RoomCount = static_cast<int>(records) - 1;
        versionProblem_.reset();
        if (!HamtaAllmIndata()) {
            refuse(versionProblem_.value_or(""));
            return false;
        }
        state_.Nummer = static_cast<int>(records) - 1;
        view_.setActiveTab(ProjectTab::Indata);
    } else {
        state_.NewProject = true;
        try {
            projectfile::CreateEmpty(file);
        } catch (const std::exception &e) {
            reportIo(e);
            refuse("");
            return false;
        }
        // A new file owes nothing to the project shown before beyond the fields it inherits.
        buffer_.fill(0);
        view_.setDatum(today_());
        const bool stored = SparaAllmIndata();
        view_.setRevDatum("");
        state_.RoomCount = 1;
        state_.Nummer = 1;
        if (!stored || !SparaLjudData()) {
            // Leave no half-made project behind.
            fs::remove(file, ec);
            refuse("");
            return false;
        }
    }

    view_.enableProjectControls(true);
    view_.showProjectPath(state_.ProjectPath.string());
    view_.projectOpened();
    return true;
}

bool ProjectSession::HamtaAllmIndata() {
    try {
        buffer_ = projectfile::ReadRecord(projectFile(), 0);
    } catch (const std::exception &e) {
        prompts_.error("Projektets allmänna data (post 0) kan inte läsas.\n" +
                       std::string(e.what()));
        return false;
    }
    const TGeneralData general = DecodeGeneral(buffer_);
    const auto version = ParseVersion(general.Version);
    if (!version) {
        state_.FileVersion = 0;
        versionProblem_ = BadVersionMessage(general.Version);
        return false;
    }
    state_.FileVersion = static_cast<int16_t>(*version);
    if (*version != ProgramMajorVersion()) {
        versionProblem_ = VersionRefusalMessage(*version);
        return false;
    }
    view_.showGeneral(general);
    state_.DataChanged = false;
    return true;
}

bool ProjectSession::SparaAllmIndata() {
    if (state_.ProjectPath.empty())
        return true;
    try {
        // Read first so that reserved bytes survive; a new file has no record 0 yet.
        buffer_ = projectfile::ReadRecord(projectFile(), 0);
    } catch (const std::exception &) {
    }
    return storeRecord(0, [this] {
        TGeneralData general = view_.generalFields();
        general.Version = std::to_string(ProgramMajorVersion());
        EncodeGeneral(general, buffer_);
    });
}

bool ProjectSession::HamtaLjudData(int number) {
    try {
        buffer_ = projectfile::ReadRecord(projectFile(), static_cast<size_t>(number));
    } catch (const std::exception &e) {
        prompts_.error("Rum " + std::to_string(number) + " kan inte läsas.\n" +
                       std::string(e.what()));
        // Never leave another room's fields under this number: they would be stored here.
        view_.resetRoomFields();
        state_.DataChanged = false;
        return false;
    }
    view_.showRoom(DecodeRoom(buffer_));
    state_.DataChanged = false;
    return true;
}

bool ProjectSession::SparaLjudData() {
    // Number 0 is record 0: the general data, never a room.
    if (state_.ProjectPath.empty() || state_.Nummer < 1)
        return true;
    return storeRecord(static_cast<size_t>(state_.Nummer),
                       [this] { EncodeRoom(view_.roomFields(), buffer_); });
}

bool ProjectSession::storeRecord(size_t index, const std::function<void()> &encode) {
    try {
        encode();
        projectfile::WriteRecord(projectFile(), index, buffer_);
    } catch (const std::exception &e) {
        reportIo(e);
        return false;
    }
    state_.DataSaved = true;
    state_.DataChanged = false;
    return true;
}

bool ProjectSession::SkallSparaTest() {
    const ProjectTab tab = view_.activeTab();
    const bool due = state_.DataChanged && !state_.ProjectPath.empty();
    bool roomStored = false;
    if (tab == ProjectTab::AllmIndata && due && !SparaAllmIndata())
        return false;
    if (tab == ProjectTab::Indata && due) {
        if (!SparaLjudData())
            return false;
        roomStored = true;
    }
    if (state_.DataSaved && state_.FileValid && !state_.NewProject) {
        view_.setRevDatum(today_());
        if (SparaAllmIndata())
            state_.DataSaved = false;
    }
    return roomStored;
}

bool ProjectSession::SaveAs(const fs::path &chosen, bool replaceConfirmed) {
    if (!state_.FileValid || state_.ProjectPath.empty())
        return false;
    const fs::path newPath = ProjectPathOf(chosen);
    if (SamePath(newPath, state_.ProjectPath)) {
        prompts_.information(DataRedanSparade);
        return false;
    }
    const fs::path target = ProjectFileOf(newPath);
    std::error_code ec;
    if (fs::exists(target, ec) && !(replaceConfirmed && SamePath(target, chosen))) {
        // Another project of that name would be lost without a word.
        if (!prompts_.askYesNo(target.string() + " finns redan.\nVill du ersätta den?"))
            return false;
    }
    try {
        CopyProjectFile(projectFile(), target);
    } catch (const std::exception &e) {
        reportIo(e);
        return false;
    }
    state_.ProjectPath = newPath;
    view_.showProjectPath(state_.ProjectPath.string());
    view_.projectCopied();
    return true;
}

bool ProjectSession::RaderaFil(const fs::path &chosen) {
    if (!IsProjectFamilyFile(chosen)) {
        // The pattern would delete the project files of that name, not the file confirmed.
        prompts_.beep();
        prompts_.information(chosen.string() + " är ingen projektfil (.adi) och raderas inte här.");
        return false;
    }
    prompts_.beep();
    if (!prompts_.askYesNo("Radera " + chosen.string() + "?"))
        return false;
    const auto files = ProjectFamilyFiles(chosen);
    const fs::path open = projectFile();
    bool deletesOpenProject = false;
    for (const auto &f : files)
        if (!open.empty() && SamePath(f, open))
            deletesOpenProject = true;
    if (deletesOpenProject) {
        NollStaellIndata();
        closeProject("...");
    }
    const fs::path failed = DeleteProjectFamily(chosen);
    if (!failed.empty()) {
        prompts_.beep();
        prompts_.information(DeleteFailedMessage(failed));
        return false;
    }
    return true;
}

bool ProjectSession::FormClose() {
    prompts_.beep();
    if (!prompts_.askYesNo(AvslutaProgrammet))
        return false;
    const ProjectTab tab = view_.activeTab();
    const bool due = state_.DataChanged && state_.FileValid;
    if (tab == ProjectTab::AllmIndata && due)
        return SparaAllmIndata();
    if (tab == ProjectTab::Indata && due)
        return SparaLjudData();
    return true;
}

// ---- rooms ----

void ProjectSession::NummerChange() {
    if (!state_.ProjectPath.empty()) {
        if (state_.Nummer < 1) {
            NollStaellIndata(); // no room left to show
        } else {
            size_t records = 0;
            bool readable = true;
            try {
                records = projectfile::RecordCount(projectFile());
            } catch (const std::exception &e) {
                reportIo(e);
                view_.resetRoomFields();
                state_.DataChanged = false;
                readable = false;
            }
            if (readable) {
                if (static_cast<size_t>(state_.Nummer) < records) {
                    // Looking at a room does not change it: what the window's handlers
                    // marked while the fields were filled is no edit, and storing it would
                    // rewrite the room and stamp a revision date.
                    if (HamtaLjudData(state_.Nummer))
                        state_.DataChanged = false;
                } else {
                    NollStaellIndata(); // a new room, not stored yet
                }
            }
        }
    }
    view_.showNumber(state_.Nummer, state_.RoomCount);
}

bool ProjectSession::storeShownRoomIfChanged() {
    if (!state_.DataChanged)
        return true;
    return SparaLjudData();
}

bool ProjectSession::StepTo(int number) {
    if (number < 1 || number > state_.RoomCount)
        return false;
    if (!storeShownRoomIfChanged())
        return false;
    state_.Nummer = number;
    NummerChange();
    return true;
}

bool ProjectSession::StepUp() {
    if (state_.Nummer >= state_.RoomCount || !StepTo(state_.Nummer + 1))
        return false;
    view_.runTabChange();
    return true;
}

bool ProjectSession::StepDown() {
    if (state_.Nummer <= 1 || !StepTo(state_.Nummer - 1))
        return false;
    view_.runTabChange();
    return true;
}

bool ProjectSession::ShowFoundRoom(int number) {
    if (number < 1 || !storeShownRoomIfChanged())
        return false;
    state_.Nummer = number;
    NummerChange();
    view_.runTabChange();
    return true;
}

bool ProjectSession::RaderaRum() {
    if (state_.ProjectPath.empty() || state_.Nummer < 1)
        return false;
    prompts_.beep();
    if (!prompts_.askYesNo(SkallRumRaderas))
        return false;
    if (!storeShownRoomIfChanged())
        return false;
    const int k = state_.Nummer;
    try {
        const int last = static_cast<int>(projectfile::RecordCount(projectFile())) - 1;
        if (k <= last) {
            DeleteRoomRecord(projectFile(), k);
            if (k == last)
                state_.Nummer = k - 1;
        } else {
            NollStaellIndata(); // a room that was never stored
            state_.Nummer = k - 1;
        }
    } catch (const std::exception &e) {
        reportIo(e);
        return false;
    }
    state_.RoomCount = std::max(0, state_.RoomCount - 1);
    NummerChange();
    return true;
}

bool ProjectSession::NyttRum() {
    if (state_.ProjectPath.empty())
        return false;
    if (view_.KontrolleraAllmIndata()) {
        prompts_.information(FelAllmannaIndata);
        return false;
    }
    if (view_.KontrolleraIndata()) {
        prompts_.information(FelIndata);
        return false;
    }
    const int k = state_.Nummer;
    if (!SparaLjudData())
        return false;
    try {
        OpenRoomGapAfter(projectFile(), std::max(0, k));
    } catch (const std::exception &e) {
        reportIo(e);
        return false;
    }
    state_.RoomCount += 1;
    state_.Nummer = k + 1;
    NummerChange();
    NollStaellIndata();
    return true;
}

void ProjectSession::SoekFel() {
    if (state_.ProjectPath.empty() || !state_.FileValid) {
        prompts_.information(IngenFilVald);
        return;
    }
    // The search may leave the active tab without the tab change that stores it: the edits
    // of "Allmänna Indata" or of the shown room are stored first, or they would be lost. The
    // rooms looked at on the way are not edits; only the room shown before is stored.
    if (view_.activeTab() == ProjectTab::AllmIndata && state_.DataChanged && !SparaAllmIndata())
        return;
    if (!storeShownRoomIfChanged())
        return;
    // Counted after that store: a new room shown last has just been appended.
    int rooms = 0;
    try {
        rooms = static_cast<int>(projectfile::RecordCount(projectFile())) - 1;
    } catch (const std::exception &e) {
        reportIo(e);
        return;
    }
    state_.GeneralInputError = view_.KontrolleraAllmIndata();
    if (state_.GeneralInputError) {
        view_.setActiveTab(ProjectTab::AllmIndata);
        view_.runTabChange();
        return;
    }
    // The rooms are checked from their records; only the room the search ends on is put
    // into the window, where its own check marks what is missing. Should the window's check
    // pass a room the records stopped at, the search goes on after it.
    const TGeneralData general = view_.generalFields();
    for (int from = 1; from <= rooms;) {
        int stop = 0;
        try {
            projectfile::RecordReader records(projectFile());
            stop = static_cast<int>(CheckRoomRecords(records, general, from, rooms).room);
        } catch (const std::exception &e) {
            reportIo(e);
            return;
        }
        // Stop 0: the general record disagreed with the window, which already passed it;
        // the rooms are then looked at one by one.
        stop = std::max(stop, from);
        state_.Nummer = stop;
        NummerChange();
        state_.RoomInputError = view_.KontrolleraIndata();
        if (state_.RoomInputError) {
            view_.setActiveTab(ProjectTab::Indata);
            view_.runTabChange();
            return;
        }
        from = stop + 1;
    }
}

} // namespace aurelix
