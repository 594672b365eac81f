#pragma once

/// Has the dictionary behind every text and the login behind every request come from the scene's user data, and a
/// failed request announced as WebRequestFailEvent on the scene's events.
void InstallUserDataHooks();
