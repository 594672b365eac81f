import Korvato.Training

// The motion-sensing training of a course.
TrainingPage {
    form: D03_Form {}
}
