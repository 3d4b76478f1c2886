// Registers the picture resources (":/pictures/...") of the static library.
// Call it before the first picture is loaded; calling it again does nothing.
#ifndef PEXAPICTURES_H
#define PEXAPICTURES_H

void pexaInitPictures();

#endif // PEXAPICTURES_H
