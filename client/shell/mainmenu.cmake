# The main menu and its game catalogue.
