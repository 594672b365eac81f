import Korvato.App

FrameworkRoot {
}
