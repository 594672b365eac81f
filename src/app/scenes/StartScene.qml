import Korvato.App

FrameworkRoot {
    entrance: StartScreenProcedure {}
}
