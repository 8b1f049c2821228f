// How each catalogue kit presents a resource's state: style class, icon, tree text, properties
// text, whether icon and text show together, and whether the kit reports its own kit state.
import { basePresentation, type StatusPresentation } from './base';
import { fileSystemPresentation } from './fileSystem';

export type { StatusPresentation };
export type StatusPresentationName = 'base' | 'fileSystem' | 'mirror' | 'sap' | 'hana' | 'drbd';

const kitStatePresentation: StatusPresentation = { ...basePresentation, hasKitState: true, showBoth: () => true };

const PRESENTATIONS: Record<StatusPresentationName, StatusPresentation> = {
  base: basePresentation,
  fileSystem: fileSystemPresentation,
  mirror: kitStatePresentation,
  sap: kitStatePresentation,
  hana: kitStatePresentation,
  drbd: kitStatePresentation,
};

export function statusPresentationOf(name: StatusPresentationName): StatusPresentation {
  return PRESENTATIONS[name];
}
