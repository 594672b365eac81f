import Korvato.Account

// The help entries, with the way to send us feedback.
FaqListPage { offersFeedback: true }
