#pragma once

/// Fills the hooks that lower layers leave for training, as the app and the tests of the layers above install them: a
/// calibration that runs out is noted in the course analytics, and the network page opens the course details again.
void InstallTrainingHooks();
