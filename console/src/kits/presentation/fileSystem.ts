// File systems: the base presentation, except that "ISU" reads as a full file system.
import { basePresentation, type StatusPresentation } from './base';

const isFull = (state: string | undefined, kitState?: string) => (kitState ?? state) === 'ISU';

export const fileSystemPresentation: StatusPresentation = {
  ...basePresentation,
  text: (state, kitState) => (isFull(state, kitState) ? { id: 'FS_StatusFull' } : basePresentation.text(state, kitState)),
  propertyText: (state, kitState) =>
    (isFull(state, kitState) ? { id: 'FS_PropertyStatusFull' } : basePresentation.propertyText(state, kitState)),
};
