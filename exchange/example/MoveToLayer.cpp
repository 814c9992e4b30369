// move_to_layer: a complete external tool on the exchange library. The host starts it with a
// selection; it sends every selected entity back on layer F of its layer group, in colour 5,
// adds a frame around the area the host reported, and ends. Build it like any console program.
#include "exchange/JwwGaibu.h"

int main() {
  TJGdata jg;

  // 1. Read what the host wrote: environment, attributes in force, selection.
  jg.OpenTempFile(u"JWC_TEMP.TXT");
  jg.S_Init();

  // 2. Emit: the selection with two attributes replaced (-1 keeps a stored attribute) ...
  jg.S_EntAll(-1, 15, 5, -1, -1, -1, -1, 0);

  // ... and entities of our own, in the attributes the host had in force.
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(jg.CurCol, 0);
  jg.S_Line(jg.AreaX1, jg.AreaY1, jg.AreaX2, jg.AreaY1);
  jg.S_Line(jg.AreaX2, jg.AreaY1, jg.AreaX2, jg.AreaY2);
  jg.S_Line(jg.AreaX2, jg.AreaY2, jg.AreaX1, jg.AreaY2);
  jg.S_Line(jg.AreaX1, jg.AreaY2, jg.AreaX1, jg.AreaY1);

  // 3. Save: the host draws what the file holds when we end. If the write fails the host's own
  //    file is left as it was, and the host reports that nothing was done.
  return jg.SaveTempFile(u"JWC_TEMP.TXT") ? 0 : 1;
}
