import Korvato.Training

// The motion-sensing training of an exam.
TrainingPage {
    form: D03_ExamForm {}
}
