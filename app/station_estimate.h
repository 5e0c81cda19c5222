#pragma once
// The station dialog's battery estimate: the energy budget of the station as its fields
// stand (as OK would store them) and its sequences, with the program's power model.

class TFedit;

// fills the dialog's summary, bar of consumers and warning; changes no value
void show_station_estimate(TFedit& dialog);
