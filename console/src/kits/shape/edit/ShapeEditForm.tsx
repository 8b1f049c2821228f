// The edit-properties form of a kit told as data: starts from the resource's switchback type and
// properties, then one input per editable property.
import Grid from '@mui/material/Grid';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions, editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';
import { CHOICE_ACTIONS } from '../../../operations/properties/editPropertiesThunks';
import { ShapeInput } from '../ShapeInput';
import { fieldError } from '../shapeRules';
import type { KitShape, ShapeEditField } from '../types';
import { editStartValues } from './shapeEdit';

export function shapeEditForm(shape: KitShape) {
  const fields = shape.edit?.fields ?? [];

  function ShapeEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
    const dispatch = useAppDispatch();
    const msg = useMessageText();
    const solo = useAppSelector(isQVSOLO);
    const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
      { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;
    const lists = useAppSelector(editPropertiesSelector).choices;
    const loading = useAppSelector((state) => editPropertiesSelector(state).loading > 0);

    // Once per resource: the current values become both the original and the input values, and the
    // property-choice lists the form offers are fetched.
    useEffect(() => {
      const start = editStartValues(shape, record?.switchback, record?.kit_properties, solo);
      dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
      setInputValues(start);
      for (const field of fields) {
        if (field.editChoices) void dispatch(CHOICE_ACTIONS[field.editChoices]({ server, res: tag }));
      }
      // eslint-disable-next-line react-hooks/exhaustive-deps
    }, [server, tag, solo, record === undefined]);

    const showSwitchback = (shape.edit?.switchback ?? true) && !solo;
    if (!showSwitchback && fields.length === 0) {
      return <Typography id="noEditableProperties"><Message id="NoEditableProperties" /></Typography>;
    }
    const choicesOf = (field: ShapeEditField) =>
      field.editChoices ? (lists.loaded ? lists[field.editChoices] : undefined) : Array.isArray(field.choices) ? field.choices : undefined;

    return (
      <>
        <Typography sx={{ mb: 2 }}><Message id={shape.edit?.heading ?? 'EnterProperties'} /></Typography>
        <Grid container spacing={2} alignItems="center">
          {showSwitchback && (
            <>
              <Grid size={3}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
              <Grid size={9}>
                <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
              </Grid>
            </>
          )}
          {fields.filter((field) => field.shownWhen?.(inputValues) ?? true).map((field) => {
            const id = `${shape.domId}Edit_${field.name}`;
            const broken = fieldError(field, inputValues);
            return (
              <Grid key={field.name} size={12} container spacing={2} alignItems="center">
                <Grid size={3}>
                  <Typography component="label" htmlFor={id}><Message id={field.label} values={field.labelValues} elementId={`${id}Label`} /></Typography>
                </Grid>
                <Grid size={9}>
                  <ShapeInput
                    field={field}
                    id={id}
                    value={inputValues[field.name]}
                    choices={choicesOf(field)}
                    loading={loading}
                    disabled={field.editChoices !== undefined && loading}
                    error={broken ? msg(broken.id, broken.values) : undefined}
                    onChange={(value) => setInputValues({ ...inputValues, [field.name]: value })}
                  />
                </Grid>
              </Grid>
            );
          })}
        </Grid>
      </>
    );
  }
  return ShapeEditForm;
}
