// The base descriptor's presentation of a resource's state, and the shape every kit's takes.
import type { ReactElement } from 'react';
import type { KitStatusStyle } from '../../operations/kitform/types';
import { statusIconOf, statusStyleOf, statusTextOf, type StatusText } from '../statusDisplay';

export interface StatusPresentation {
  hasKitState: boolean;
  style: (state: string | undefined, kitState?: string) => KitStatusStyle;
  icon: (state: string | undefined, kitState?: string) => ReactElement;
  text: (state: string | undefined, kitState?: string) => StatusText;
  propertyText: (state: string | undefined, kitState?: string) => StatusText;
  showBoth: (state: string | undefined, kitState?: string) => boolean;
}

export const basePresentation: StatusPresentation = {
  hasKitState: false,
  style: (state, kitState) => statusStyleOf(kitState ?? state),
  icon: (state, kitState) => statusIconOf(kitState ?? state),
  text: (state, kitState) => statusTextOf(kitState ?? state),
  propertyText: (state, kitState) => statusTextOf(kitState ?? state),
  showBoth: () => false,
};

