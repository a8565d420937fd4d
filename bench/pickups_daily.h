#pragma once

class ScreenFixture;

// The best of three daily-statement searches in ms on the data already
// generated; negative when the statement showed no days.
double benchDailyStatementsMs(ScreenFixture &f);
