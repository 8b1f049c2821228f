// The display of a resource cell, as the resource's kit decides (the base descriptor for kits
// without their own rule).
import type { ReactElement } from 'react';
import { findKitDescriptor, type StatusText } from '../../../kits';
import type { KitStatusStyle } from '../../../operations/kitform/types';
import type { ResourceItem } from '../model/types';

export interface CellDisplay {
  style: KitStatusStyle;
  icon: ReactElement;
  text: StatusText;
  /** Icon and text stacked instead of the icon alone. */
  showBoth: boolean;
}

export function resourceCellDisplay(item: ResourceItem): CellDisplay {
  const kit = findKitDescriptor(item.app, item.type);
  return {
    style: kit.getStatusStyles(item.status, item.kitStatus),
    icon: kit.getStatusIcon(item.status, item.kitStatus),
    text: kit.getStatusText(item.status, item.kitStatus),
    showBoth: kit.isDisplayStatusIconAndText(item.status, item.kitStatus),
  };
}
