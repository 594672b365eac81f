#pragma once

/// Fills the hooks that the layers below the backend leave for it, as the app and the tests of the layers above install
/// them: the dictionary behind every text and the login behind every request come from the scene's user data, a failed
/// request is announced as WebRequestFailEvent on the scene's events, and web images come from the picture cache.
void InstallBackendHooks();
