// The select form of the dependency dialogs: local server, parent and child, with the warning that
// slides in when the chosen parent has nothing to offer.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Collapse from '@mui/material/Collapse';
import FormControl from '@mui/material/FormControl';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import type { DependencyForm } from '../../core/shell/uiSlice';
import { FormRow } from '../actions';
import type { DependencyMode } from './choices';

export interface DependencySelectFormProps {
  mode: DependencyMode;
  form: DependencyForm;
  servers: string[];
  onPickServer: (server: string) => void;
  onPickParent: (parent: string) => void;
  onPickChild: (child: string) => void;
}

function Choice({ id, labelId, value, choices, disabled, onPick }: {
  id: string; labelId: string; value: string; choices: string[]; disabled?: boolean; onPick: (value: string) => void;
}) {
  return (
    <FormControl size="small" fullWidth disabled={disabled}>
      <Select id={id} labelId={labelId} value={choices.includes(value) ? value : ''} displayEmpty onChange={(event) => onPick(String(event.target.value))}>
        {choices.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
      </Select>
    </FormControl>
  );
}

export function DependencySelectForm({ mode, form, servers, onPickServer, onPickParent, onPickChild }: DependencySelectFormProps) {
  const { server, parentResourceTag: parent, childResourceTag: child } = form.formValue;
  const { parentResourceTags: parents, childResourceTags: children } = form.choices;
  const warningKey = mode === 'create' ? 'NoValidChildren' : 'NoValidParents';
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id="SelectDependencyMessage" /></Typography>
      <Collapse in={parent !== '' && children.length === 0} unmountOnExit>
        <Alert id={`${warningKey}Alert`} severity="warning"><Message id={warningKey} /></Alert>
      </Collapse>
      <FormRow labelKey="LocalServer">
        <Choice id="dependencyServerSelect" labelId="LocalServerLabel" value={server} choices={servers} onPick={onPickServer} />
      </FormRow>
      <FormRow labelKey="ParentResource">
        <Choice
          id="dependencyParentSelect"
          labelId="ParentResourceLabel"
          value={parent}
          choices={parents}
          disabled={parents.length === 0}
          onPick={onPickParent}
        />
      </FormRow>
      <FormRow labelKey="ChildResource">
        <Choice
          id="dependencyChildSelect"
          labelId="ChildResourceLabel"
          value={child}
          choices={children}
          disabled={parent === '' || children.length === 0}
          onPick={onPickChild}
        />
      </FormRow>
    </Box>
  );
}
