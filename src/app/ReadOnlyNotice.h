#pragma once

struct Session;

// Says so when the open database file takes no changes: at start-up, and when the file is chosen.
void announceReadOnly(Session &session);
