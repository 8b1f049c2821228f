// How each catalogue kit presents a resource's state: style class, icon, tree text, properties
// text, whether icon and text show together, and whether the kit reports its own kit state.
import { basePresentation, type StatusPresentation } from './base';
import { fileSystemPresentation } from './fileSystem';
import { drbdPresentation, hanaPresentation, mirrorPresentation, sapPresentation } from './kitStatePresentations';

export type { StatusPresentation };
export type StatusPresentationName = 'base' | 'fileSystem' | 'mirror' | 'sap' | 'hana' | 'drbd';

const PRESENTATIONS: Record<StatusPresentationName, StatusPresentation> = {
  base: basePresentation,
  fileSystem: fileSystemPresentation,
  mirror: mirrorPresentation,
  sap: sapPresentation,
  hana: hanaPresentation,
  drbd: drbdPresentation,
};

export function statusPresentationOf(name: StatusPresentationName): StatusPresentation {
  return PRESENTATIONS[name];
}
