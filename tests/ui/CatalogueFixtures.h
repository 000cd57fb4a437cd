#pragma once
// Catalogue records for window tests, and `aurelix-cli calc` read back room by room, so a
// window's summary can be held against the command line.

#include "cli/Cli.h"
#include "data/CatalogueFiles.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace aurelix::ui::test {

// A terminal entry: attenuation 10, 9, ... 3 and correction 0, -1, ... -7.
inline TTerminalRecord Terminal(const std::string &maker, const std::string &type) {
    TTerminalRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    for (int k = 0; k < 8; ++k) {
        r.KorrDampn[k] = std::to_string(10 - k);
        r.KorrFaktor[k] = std::to_string(-k);
    }
    return r;
}

// A silencer attenuating first, first + 1, ... per band.
inline TSilencerRecord Silencer(const std::string &maker, const std::string &type, int first = 1) {
    TSilencerRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    for (int k = 0; k < 8; ++k)
        r.Dampning[k] = std::to_string(first + k);
    return r;
}

// One room of `aurelix-cli calc` output: the summary lines by tag, each as its fields.
struct CliRoom {
    std::vector<QStringList> in, out;
    QString lwDon;
};

inline std::map<int, CliRoom> CliCalc(const QString &project) {
    std::ostringstream out, err;
    const int rc = cli::Run({"--decimal-separator", ",", "calc", project.toStdString(), "--all"},
                            "aurelix-cli", out, err);
    if (rc != cli::ExitOk)
        qWarning("aurelix-cli calc: %s", err.str().c_str());
    std::map<int, CliRoom> rooms;
    int current = 0;
    for (const QString &line : QString::fromStdString(out.str()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f[0] == QLatin1String("room"))
            current = f[1].toInt();
        else if (f[0] == QLatin1String("in"))
            rooms[current].in.push_back(f.mid(1));
        else if (f[0] == QLatin1String("out"))
            rooms[current].out.push_back(f.mid(1));
        else if (f[0] == QLatin1String("LwDon"))
            rooms[current].lwDon = f[1];
    }
    return rooms;
}

} // namespace aurelix::ui::test
