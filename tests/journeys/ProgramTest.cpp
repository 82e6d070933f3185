/*
 * Starts the built programs as real processes and checks them from outside, by exit code, output,
 * errors and the files they leave. Each Program has its own working folder, so whatever two of
 * them share is passed as an absolute path.
 */
#include "journeys/Program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

namespace tess {
namespace {

using testing::HasSubstr;

TEST(Programs, ASignalQuitsTheGameAndASecondCopyIsTurnedAwayUntilThen) {
    // One data folder for all the runs is what makes a second copy collide with the first. Each
    // pass also shows that the copy before it gave the folder free.
    const TemporaryFolder data;
    const std::string command = "tessavine --verbose --size 320x180 --data-dir " + data.path().string();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Program first(command);
        // Waiting for the start makes sure that the second copy comes too late and that the signal
        // meets a running game.
        ASSERT_TRUE(first.waitFor(" starts in ")) << first.errors();

        Program second(command);
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(second.errors(), HasSubstr("already running"));

        first.send(signal);
        // Zero means that the game caught the signal and quit by itself. Death by SIGTERM would
        // give 128 + 15 = 143.
        EXPECT_EQ(first.exitCode(), 0) << first.errors();
    }
    EXPECT_THAT(Files().read(data.path() / "tessavine.log").value(), HasSubstr("Quitting"));
}

TEST(Programs, WhatCannotStartSaysWhy) {
    const struct {
        const char* command;
        int exitCode;
        const char* message;
    } cases[] = {
        {"tessavine --colour", 2, "--colour"},
        {"tessavine --size 1280", 2, "expected WxH"},
        {"tessavine --profile watch", 2, "desktop|phone"},
        {"tessavine --scene Moon", 1, "01_Loading"},
        {"tessavine --data-dir /dev/null/data", 1, "cannot keep its data"},
        {"env SDL_VIDEODRIVER=dummy tessavine", 1, "needs OpenGL ES 3.0"},
        {"tessavine-play --clock noon", 2, "--clock"},
        {"tessavine-play missing.play", 1, "missing.play"},
    };
    // Malformed arguments such as "--size 1280" end with 2, and well-formed ones that cannot be
    // met, such as "--scene Moon", with 1.
    for (const auto& [command, exitCode, message] : cases) {
        Program program(command);
        EXPECT_EQ(program.exitCode(), exitCode) << command;
        EXPECT_THAT(program.errors(), HasSubstr(message)) << command;
    }
}

TEST(Programs, AScriptEndsAtItsFirstFailureButStandardInputGoesOn) {
    const std::string commands = "# options: --scene Gallery\nexpect scene == Gallery\n\nwait\nwait 0\n";
    const std::string ok = "{\"ok\":true}\n";
    const std::string failed = R"({"ok":false,"error":"an argument is missing; usage: wait SECONDS")";

    Program scripted("tessavine-play in", commands);
    EXPECT_EQ(scripted.exitCode(), 1);
    EXPECT_EQ(scripted.output(), ok + failed + ",\"line\":4}\n");

    // From standard input the same failure carries no line number, later commands are still
    // answered, and the exit code stays 0.
    Program piped("tessavine-play --scene Gallery", commands);
    EXPECT_EQ(piped.exitCode(), 0);
    EXPECT_EQ(piped.output(), ok + failed + "}\n" + ok + ok);
    EXPECT_EQ(piped.errors(), "");
}

TEST(Programs, TheSameScriptGivesTheSamePicture) {
    const TemporaryFolder shots;
    const auto picture = [&](const char* name) {
        const Path file = shots.path() / name;
        Program program("tessavine-play --size 640x360 in",
                        fmt::format("wait 1\nstats\nwait 7\ntap 320 180\nwait 0.2\nshot {}\n", file.string()));
        EXPECT_EQ(program.exitCode(), 0) << program.errors();
        return Files().read(file).value();
    };
    // Compares the files byte by byte. A plain == keeps a mismatch from printing the binary
    // contents.
    EXPECT_TRUE(picture("first.png") == picture("second.png"));
}

} // namespace
} // namespace tess
