import Korvato.App
import Korvato.Backend

FrameworkRoot {
    entrance: LoginProcedure {}

    CheckToken {}
}
