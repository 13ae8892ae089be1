#pragma once

// Points the chat and "Disable multiplayer (m)" commands at the UDP session `network`.
// Called at start-up once the session exists; without a session both do nothing.
void connectCommandsToNetwork();
