#pragma once
// The open project as the main window handles it: the state flags, the one record buffer
// and the commands that move data between the project file and the window's fields. No
// window here: the window implements ProjectView (its fields, tabs and checks) and
// ProjectPrompts (message boxes and questions), routes its handlers to the session, and
// mirrors the state into its controls when the session tells it to.
//
// No command throws: an input/output error ends the command with ProjectPrompts::error.

#include "core/ProjectData.h"
#include "core/Prompts.h"
#include "data/ProjectRecord.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace aurelix {

// The main window's tab pages, in their order.
enum class ProjectTab { Filhantering, AllmIndata, Indata, Sammanstallning, Ovrigt, Absorption };

// Message boxes and questions: the one prompt interface, under the session's name.
using ProjectPrompts = Prompts;

// What the session needs from the window. The session calls these in the order the window's
// own handlers would run.
class ProjectView {
  public:
    virtual ~ProjectView() = default;

    // The fields as the controls hold them; read when a store is due (the general fields also
    // for Sök fel's check of the stored rooms). Reading the room sets the attenuation list
    // to its full 50 data rows, as storing a room does.
    virtual TGeneralData generalFields() = 0;
    virtual TRoomData roomFields() = 0;

    // Fill the controls from a stored record (the window applies core/RoomLoad). For a room,
    // the window also runs what follows a load when the number changes: the attenuation sum
    // row, the directivity check, the blue room-type caption when Sabine holds a text.
    virtual void showGeneral(const TGeneralData &stored) = 0;
    virtual void showRoom(const TRoomData &stored) = 0;

    virtual void resetRoomFields() = 0; // NollStaellIndata
    virtual void resetFanFields() = 0;  // NollStaellAllmData
    virtual void setDatum(const std::string &text) = 0;
    virtual void setRevDatum(const std::string &text) = 0;

    // Nummer, LopNr and the room stepper (position `nummer`, maximum `roomCount`); called after the
    // room of that number was loaded or not, so the window also marks the attenuation list.
    virtual void showNumber(int nummer, int roomCount) = 0;
    virtual void showProjectPath(const std::string &label) = 0; // VisaFilNamn
    virtual void enableProjectControls(bool enabled) = 0;

    virtual ProjectTab activeTab() const = 0;
    // Makes a tab active without running the tab change procedure.
    virtual void setActiveTab(ProjectTab tab) = 0;
    // The tab change procedure (TabsChange) for the active tab.
    virtual void runTabChange() = 0;

    // The input checks with their red marking: true when something is missing.
    virtual bool KontrolleraAllmIndata() = 0;
    virtual bool KontrolleraIndata() = 0;

    // A project was opened or created: the used-material import button, the user's last
    // library (SurnavelUpDate), the catalogue window's catalogues for the new ProjectPath.
    virtual void projectOpened() = 0;
    // "Spara som" made a copy that the work now continues on: the folder chooser, the user's
    // last library (SurnavelUpDate), the open dialog's file name.
    virtual void projectCopied() = 0;
};

struct ProjectState {
    std::filesystem::path ProjectPath; // without extension; empty when no project is open
    bool FileValid = false;
    bool DataChanged = false;
    bool NewProject = false;
    bool DataSaved = false;
    int16_t FileVersion = 0;
    bool RoomInputError = false;
    bool GeneralInputError = false;
    int Nummer = 1; // the shown room
    int RoomCount =
        1; // the room stepper's maximum: the rooms in the file plus one inserted, unstored
    std::string LastSearchNr;
};

class ProjectSession {
  public:
    // `today` gives today's date in the machine's short date format.
    ProjectSession(ProjectView &view, ProjectPrompts &prompts, std::function<std::string()> today);

    const ProjectState &state() const { return state_; }
    // The change handlers of general and room fields set it; showing the summary and the
    // absorption tab clear it.
    void setDataChanged(bool changed = true) { state_.DataChanged = changed; }
    void setLastSearchNr(std::string_view number);
    void setInputErrors(bool room, bool general);

    // ProjectPath + ".adi"; empty when no project is open.
    std::filesystem::path projectFile() const;
    const RecordBytes &recordBuffer() const { return buffer_; }

    // ---- project handling ----

    // The open command after SkallSparaTest and the open dialog: opens `chosen` when the user
    // confirmed a name, then loads the shown room, runs the tab change procedure and clears
    // DataChanged and DataSaved (also when the dialog was cancelled).
    void OpenChosen(const std::optional<std::filesystem::path> &chosen);

    // Opens the project `name` (any extension; the file is name + ".adi"), creating it when
    // it does not exist. Refuses, leaving no project open, a file of another major version,
    // a Version that is no whole number, and an empty or damaged file (nothing is written to
    // it). Also the start-up open of a project named on the command line. True when open.
    bool FilValKontroll(const std::filesystem::path &name);

    // Record 0 into the buffer, FileVersion from it, and (when the version matches) into the
    // window. False with a message when the record cannot be read; the window is not filled.
    bool HamtaAllmIndata();
    // Record 0 read first (a failure is ignored: a new file has none), then the window's
    // general fields and the program's major version written as record 0.
    bool SparaAllmIndata();
    // Room `number` into the buffer and the window. False with a message when it cannot be
    // read; the window's room fields are then reset rather than left showing another room.
    bool HamtaLjudData(int number);
    // The window's room fields into the buffer's room part and written at Nummer. Does
    // nothing while no project is open or when no room is shown (Nummer 0).
    bool SparaLjudData();

    // Stores what the active tab shows when it was changed, then stamps today's revision
    // date when a record was stored in a project that existed before it was opened. True
    // when the shown room was stored (the window then offers the attenuation list's silencer
    // to the catalogue).
    bool SkallSparaTest();

    // "Spara som" to the chosen name. The same name as the open project shows "Data är redan
    // sparade under detta filnamn". An existing project file of another name is replaced only
    // when `replaceConfirmed` says the save dialog asked about exactly that file, or when the
    // user answers Yes to the question asked here. True when the work continues on the copy.
    bool SaveAs(const std::filesystem::path &chosen, bool replaceConfirmed);

    // "Radera Fil" for the file chosen in its dialog: asks "Radera " + name + "?", closes the
    // project when it is the open one, deletes name + ".a*". True when everything went.
    bool RaderaFil(const std::filesystem::path &chosen);

    // FormClose: asks "Avsluta programmet?" and stores what the active tab shows. True when
    // the program may end (false on No or when the store failed).
    bool FormClose();

    // ---- rooms ----

    // NummerChange: loads the room whose number is shown. A number past the stored rooms (a
    // new room) or 0 (no room left) shows the reset room fields. A loaded room is unchanged
    // until the user edits it.
    void NummerChange();

    // Stepping (the room stepper's changing rule, then NummerChange): stores the shown room when it
    // was changed, then shows `number`. False (nothing happens) outside 1 .. RoomCount.
    bool StepTo(int number);
    // The summary tab's step buttons: one room up or down, then the tab change procedure.
    bool StepUp();
    bool StepDown();

    // A search result: stores the shown room when it was changed, shows `number` and runs
    // the tab change procedure for the active tab.
    bool ShowFoundRoom(int number);

    // "Radera rum": asks "Skall visat rum raderas?" and deletes the shown room. Does nothing
    // when no room is shown (Nummer 0), so record 0 always survives.
    bool RaderaRum();

    // "NYTT RUM" after the window ran its own first step (silencer and terminal exit
    // processing): the two input checks with their messages, store the shown room, move the
    // later rooms up, show the new room with reset fields. True when a room was inserted.
    bool NyttRum();

    // "Sök fel": the general check, then room by room the room check, stopping at the first
    // that fails with its tab active. "Ingen fil är vald" without a project.
    void SoekFel();

    // The texts of the commands, as shown.
    static constexpr const char *DataRedanSparade = "Data är redan sparade under detta filnamn";
    static constexpr const char *AvslutaProgrammet = "Avsluta programmet?";
    static constexpr const char *SkallRumRaderas = "Skall visat rum raderas?";
    static constexpr const char *FelAllmannaIndata =
        "Det finns fel i allmänna indata\nnytt rum skapas ej\nSe rödmarkerade fält";
    static constexpr const char *FelIndata =
        "Det finns fel i indata\nnytt rum skapas ej\nSe rödmarkerade fält";
    static constexpr const char *IngenFilVald = "Ingen fil är vald";

  private:
    void NollStaellIndata();
    void refuse(const std::string &message);
    void closeProject(const std::string &label);
    void reportIo(const std::exception &e);
    // Writes the buffer as record `index` once `encode` has filled it: an error is reported
    // and nothing counts as saved; otherwise the project is saved and unchanged.
    bool storeRecord(size_t index, const std::function<void()> &encode);
    bool storeShownRoomIfChanged();

    ProjectView &view_;
    ProjectPrompts &prompts_;
    std::function<std::string()> today_;
    ProjectState state_;
    RecordBytes buffer_{}; // the one record buffer shared by every read and write
    std::optional<std::string> versionProblem_; // why HamtaAllmIndata refused record 0
};

} // namespace aurelix
