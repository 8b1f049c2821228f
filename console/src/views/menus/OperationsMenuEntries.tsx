// The tree page header's operations menu: the same operations with nothing preselected.
import Divider from '@mui/material/Divider';
import type { DisabledFlags } from './entryFlags';
import type { DialogName } from './menuState';
import { MenuEntry } from './MenuEntry';

export interface OperationsMenuEntriesProps {
  disabled: DisabledFlags;
  solo: boolean;
  onOpenDialog: (name: DialogName) => void;
  onNavigate: (path: string) => void;
}

export function operationsMenuEntries({ disabled, solo, onOpenDialog, onNavigate }: OperationsMenuEntriesProps) {
  const entry = (id: string, label: string, name: DialogName & keyof DisabledFlags) => (
    <MenuEntry key={id} id={id} label={label} disabled={disabled[name]} onClick={() => onOpenDialog(name)} />
  );
  return [
    entry('ResourceCreateMenuItem', 'CreateResource', 'createResource'),
    entry('ResourceDeleteResourceMenuItem', 'DeleteResource', 'deleteResource'),
    <Divider key="d1" />,
    entry('ResourceInServiceMenuItem', 'InService', 'inService'),
    entry('ResourceOutOfServiceMenuItem', 'OutOfService', 'outOfService'),
    <Divider key="d2" />,
    ...(solo ? [] : [
      entry('ResourceExtendMenuItem', 'Extend', 'extendResource'),
      entry('ResourceUnextendMenuItem', 'Unextend', 'unextendResource'),
      <Divider key="d3" />,
    ]),
    entry('ResourceCreateDependencyMenuItem', 'CreateDependency', 'createDependency'),
    entry('ResourceDeleteDependencyMenuItem', 'DeleteDependency', 'deleteDependency'),
    <Divider key="d4" />,
    <MenuEntry key="props" id="ResourcePropertiesOperationMenuItem" label="Properties" disabled={disabled.properties} onClick={() => onNavigate('/resource/properties/')} />,
    entry('ResourceEditPropertiesOperationMenuItem', 'EditProperties', 'editProperties'),
  ];
}
