// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Loads each input as a property file into a display that holds another
// configuration. After each input one of two things holds:
//
// - the load failed with EQuorvelFormatError, and the display saves the same
//   document and draws the same picture as before; or
// - it loaded, and what the display saves loads again to the same document.
//
// Any other exception, a crash, a hang or an allocation beyond the run's
// memory limit is a finding.

#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QApplication>
#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>

using namespace Quorvel;

namespace {

// The display every input is loaded over: much of it differs from the
// defaults, so that a partial load would show.
const char *const Starting = R"({
    "Width": 260, "Height": 80, "DigitCount": 6, "SegShape": "ssEdge", "Slant": 10,
    "AALevel": 2, "BackColor": 4194304, "ShowColon": true, "TopMargin": 14,
    "AsString": "12:34", "Indicators": [{"Caption": "RUN", "Value": true}],
    "TopIndicatorCell": {"Count": 3}, "BlinkTimer": {"Interval": 500}
})";

[[noreturn]] void Fail(const char *what, const QJsonObject &document)
{
    std::fprintf(stderr, "fuzz_QuorvelJson: %s\n%s\n", what, QJsonDocument(document).toJson().constData());
    std::abort();
}

QByteArray Text(const QJsonObject &document) { return QJsonDocument(document).toJson(QJsonDocument::Compact); }

struct TStart
{
    QJsonObject Document; // as the starting display saves it
    QImage Picture;
};

const TStart &Start()
{
    static const TStart start = [] {
        TQuorvel display;
        LoadQuorvel(display, ReadQuorvel(Starting));
        return TStart { SaveQuorvel(display), display.PaintPicture().copy() };
    }();
    return start;
}

void CheckUnchanged(TQuorvel &display)
{
    const QJsonObject saved = SaveQuorvel(display);
    if (Text(saved) != Text(Start().Document))
        Fail("a refused document changed the display", saved);
    if (display.PaintPicture() != Start().Picture)
        Fail("a refused document changed the picture", saved);
}

void CheckRoundTrip(TQuorvel &display)
{
    const QJsonObject saved = SaveQuorvel(display);
    try {
        LoadQuorvel(display, saved);
    } catch (const EQuorvelFormatError &error) {
        std::fprintf(stderr, "fuzz_QuorvelJson: %s\n", error.what());
        Fail("a saved document does not load again", saved);
    }
    const QJsonObject again = SaveQuorvel(display);
    if (Text(again) != Text(saved))
        Fail("save, load and save give another document; the second save follows", again);
}

} // namespace

// fontconfig allocates while Qt resolves an indicator's font (its FontName
// may be any text) and never frees some of it; those blocks are neither the
// display's nor Qt's to free.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_QuorvelJson";
    static char *argv[] = { name, nullptr };
    // Kept for the whole run: Qt expects one application object per process.
    new QApplication(argc, argv);
    Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One display for the whole run: a refused document leaves it as it was,
    // and one that loaded is loaded over with the starting document again.
    static TQuorvel *const display = [] {
        auto *created = new TQuorvel;
        LoadQuorvel(*created, Start().Document);
        return created;
    }();
    bool loaded = false;
    try {
        LoadQuorvel(*display, ReadQuorvel(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
        loaded = true;
    } catch (const EQuorvelFormatError &) {
    }
    if (!loaded) {
        CheckUnchanged(*display);
        return 0;
    }
    CheckRoundTrip(*display);
    LoadQuorvel(*display, Start().Document);
    return 0;
}
