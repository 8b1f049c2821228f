// The JP1/AJS edit form: the switchback type and the six timing values, each kept within the
// limits the resource reports.
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { EditRow } from '../../databases/EditRow';
import { JP1_TIMINGS, jp1InputsFrom, timingError, timingInput } from '../jp1ajsRules';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

export default function Jp1ajsEditForm({ server, tag, inputValues, constraints, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]);

  useEffect(() => {
    if (!record) return;
    const { inputs, constraints: limits } = jp1InputsFrom(record.switchback, (record.kit_properties ?? {}) as Record<string, unknown>);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(inputs));
    dispatch(editPropertiesActions.setEditPropertiesInputConstraints(limits));
    setInputValues(inputs);
    // Once per resource shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [record, dispatch]);

  const set = (name: string, value: string) => setInputValues({ ...inputValues, [name]: value });

  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="EnterProperties" /></Typography>
      {!solo && <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(value) => set('switchback', value)} />}
      {JP1_TIMINGS.filter((name) => name in inputValues).map((name) => {
        const limits = constraints[name] as { min: number; max: number } | undefined;
        const value = text(inputValues[name]);
        const error = limits ? timingError(value, limits.min, limits.max) : undefined;
        return (
          <EditRow key={name} id={`jp1ajs_${name}`} labelKey={`Jp1ajs_${name}`}>
            <TextField id={`jp1ajs_${name}`} size="small" value={value}
              slotProps={{ htmlInput: { inputMode: 'numeric' } }}
              error={Boolean(error)}
              helperText={error ? msg(error.id, error.values) : undefined}
              onChange={(event) => set(name, limits ? timingInput(event.target.value, limits.max) : event.target.value)} />
          </EditRow>
        );
      })}
    </>
  );
}
