#pragma once

/// Fills the form base's hooks, as the app and the tests of the layers above install them: a page's views and clicks go
/// to the page analytics, and back, the back key and the tab bar know the flow that an outside app started.
void InstallDeviceHooks();
